#pragma once

#include <filesystem>

namespace Platform {

/// The self-signed certificate with which a server on this machine proves itself, as two PEM files.
struct LoopbackCertificate {
    std::filesystem::path CertificateFile;
    std::filesystem::path KeyFile;

    /// Uses the pair in the folder, and makes a new one when that is missing, damaged or out of date.
    static LoopbackCertificate InFolder(const std::filesystem::path& folder);
};

} // namespace Platform
