#pragma once
// What can stop a PDF from being signed or its signatures from being read. Each carries the
// message the user sees.
#include "platform/errors.h"

namespace kelvane {

// The signer's certificate or key cannot be used: a wrong password, no private key, a
// certificate out of its validity period, an unreadable key file.
class SigningKeyError : public KelvaneError {
public:
    using KelvaneError::KelvaneError;
};

// The password does not open the key file, the database or the token.
class WrongPasswordError : public SigningKeyError {
public:
    using SigningKeyError::SigningKeyError;
};

// The PDF cannot take a signature: damaged, encrypted, or the field or place is wrong.
class SigningRefused : public KelvaneError {
public:
    using KelvaneError::KelvaneError;
};

} // namespace kelvane
