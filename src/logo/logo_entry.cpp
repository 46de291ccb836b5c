/*
 * Wraps logoInk for C callers, turning empty bytes or a thrown KelvaneError into false instead of
 * an exception.
 */
#include "logo/logo_entry.h"

#include "platform/errors.h"

extern "C" bool kelvane_logo_ink(const QByteArray* data, int threshold, kelvane::LogoInk* ink) {
    if (data->isEmpty())
        return false;
    try {
        *ink = kelvane::logoInk(kelvane::Logo(*data, QString()), threshold);
    } catch (const kelvane::KelvaneError&) {
        return false;
    }
    // Ink that can be read still fails when it is incomplete or has no fills.
    return ink->complete && !ink->fills.empty();
}
