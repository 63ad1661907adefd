/*
 * Keeps a self-signed certificate and its key as PEM files in a folder. InFolder has IsUsable read
 * both files back and test them as a pair; only if that fails does Create generate a key, have the
 * certificate filled in and signed, and write both files anew. A pair that still serves is left as
 * it is.
 */
#include "platform/net/LoopbackCertificate.h"

#include "platform/device/Files.h"
#include "platform/device/OpenSsl.h"

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace Platform {
namespace {

using OpenSsl::Check;
using OpenSsl::Own;

constexpr long SecondsPerDay = 24 * 60 * 60;
constexpr long DaysValid = 3650;

bool IsUsable(const LoopbackCertificate& files) {
    const auto certificateFile = Own(BIO_new_file(files.CertificateFile.c_str(), "r"), BIO_free);
    const auto keyFile = Own(BIO_new_file(files.KeyFile.c_str(), "r"), BIO_free);
    if (!certificateFile || !keyFile) {
        return false;
    }
    const auto certificate = Own(PEM_read_bio_X509(certificateFile.get(), nullptr, nullptr, nullptr), X509_free);
    const auto key = Own(PEM_read_bio_PrivateKey(keyFile.get(), nullptr, nullptr, nullptr), EVP_PKEY_free);
    // X509_cmp_current_time returns 0 when it cannot read a date, so the strict comparisons turn
    // such a certificate down as well.
    return certificate && key && X509_check_private_key(certificate.get(), key.get()) == 1 &&
           X509_cmp_current_time(X509_get0_notBefore(certificate.get())) < 0 &&
           X509_cmp_current_time(X509_get0_notAfter(certificate.get())) > 0;
}

void AddExtension(X509* certificate, int kind, const char* value) {
    const auto extension = Own(X509V3_EXT_conf_nid(nullptr, nullptr, kind, value), X509_EXTENSION_free);
    Check(extension && X509_add_ext(certificate, extension.get(), -1));
}

void FillAndSign(X509* certificate, EVP_PKEY* key) {
    X509_NAME* name = X509_get_subject_name(certificate);
    const auto* commonName = reinterpret_cast<const unsigned char*>("Loopback server");
    Check(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, commonName, -1, -1, 0));
    Check(X509_set_issuer_name(certificate, name));
    Check(X509_set_version(certificate, X509_VERSION_3));
    Check(ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1));
    // Starts a day back, so that a clock a few hours behind still accepts the certificate.
    Check(X509_gmtime_adj(X509_getm_notBefore(certificate), -SecondsPerDay));
    // 3650 * 86400 is 315,360,000 seconds, which fits even a 32-bit long.
    Check(X509_gmtime_adj(X509_getm_notAfter(certificate), DaysValid * SecondsPerDay));
    Check(X509_set_pubkey(certificate, key));
    // Clients match the host they called against these entries, so a server reached by another
    // name would be refused.
    AddExtension(certificate, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
    AddExtension(certificate, NID_basic_constraints, "critical,CA:FALSE");
    // Comes last because the signature covers every field set above. The call returns the
    // signature's size, or 0 on failure.
    Check(X509_sign(certificate, key, EVP_sha256()) > 0);
}

void WritePem(const std::filesystem::path& file, const std::function<int(BIO*)>& write) {
    const auto memory = Own(BIO_new(BIO_s_mem()), BIO_free);
    Check(memory && write(memory.get()));
    char* text = nullptr;
    // The text stays inside the memory BIO and has no terminating NUL, so it needs its size, and
    // the BIO must live until the file is written.
    const long size = BIO_get_mem_data(memory.get(), &text);
    WriteFileAtomically(file, std::string_view(text, size));
}

void Create(const LoopbackCertificate& files) {
    const auto key = Own(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
    const auto certificate = Own(X509_new(), X509_free);
    Check(key && certificate);
    FillAndSign(certificate.get(), key.get());
    // If the run stops between the two writes, the new key does not match the old certificate, and
    // IsUsable rejects the pair next time.
    WritePem(files.KeyFile,
             [&](BIO* out) { return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr); });
    WritePem(files.CertificateFile, [&](BIO* out) { return PEM_write_bio_X509(out, certificate.get()); });
}

} // namespace

LoopbackCertificate LoopbackCertificate::InFolder(const std::filesystem::path& folder) {
    LoopbackCertificate files{.CertificateFile = folder / "certificate.pem", .KeyFile = folder / "key.pem"};
    if (!IsUsable(files)) {
        // Drops what the failed reading left in this thread's OpenSSL error queue, so that it is
        // not taken for an error of Create.
        ERR_clear_error();
        Create(files);
    }
    return files;
}

} // namespace Platform
