/*
 * Turns typed passwords into Argon2id records with libsodium and compares a typed password with
 * the stored value, be it such a record or plain text. Both uses of the library initialise it
 * first.
 */
#include "shell/passwords.h"

#include "os/error.h"

#include <array>

#include <sodium.h>

namespace velmora {

namespace {

void startSodium()
{
    // A repeated call returns 1, so only a negative result is a failure.
    if (sodium_init() < 0)
        throw Error("无法初始化密码模块。");
}

} // namespace

QString HashPassword(const QString& password)
{
    startSodium();
    const QByteArray bytes = password.toUtf8();
    std::array<char, crypto_pwhash_STRBYTES> record{};
    if (crypto_pwhash_str_alg(record.data(), bytes.constData(), bytes.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13)
        != 0)
        throw Error("内存不足，无法保存密码。");
    return QString::fromLatin1(record.data());
}

bool isHashed(const QString& stored)
{
    return stored.startsWith(crypto_pwhash_argon2id_STRPREFIX);
}

bool PasswordMatches(const QString& typed, const db::Value& stored)
{
    if (stored.isNull())
        return false;
    // Plain text has to match exactly, case included, and needs no libsodium.
    if (!isHashed(stored.text()))
        return typed == stored.text();
    startSodium();
    const QByteArray bytes = typed.toUtf8();
    return crypto_pwhash_str_verify(stored.text().toUtf8().constData(), bytes.constData(), bytes.size()) == 0;
}

} // namespace velmora
