#pragma once
// A signer whose private key cannot be read out (a token, an NSS database): it makes the
// detached CMS signature of the signed bytes itself. Free of OpenSSL's headers, which
// clash with NSS's.
#include <QByteArray>
#include <QByteArrayView>
#include <vector>

namespace kelvane {

class KeyStoreSigner {
public:
    virtual ~KeyStoreSigner() = default;
    virtual QByteArray signDetached(const std::vector<QByteArrayView>& data) = 0;
};

} // namespace kelvane
