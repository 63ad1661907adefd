/*
 * Makes a uniquely named folder under the system's temporary one and removes it on destruction.
 */
#include "support/platform/TemporaryFolder.h"

#include "platform/core/Errors.h"

namespace Platform::Testing {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "duskmere-test-XXXXXX";
    // Creates the folder and overwrites the X's in place, so `pattern` then holds the real path.
    if (!mkdtemp(pattern.data())) {
        throw IoError("Could not make a temporary folder");
    }
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // Takes the error instead of throwing, since an exception leaving a destructor would end the
    // process.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace Platform::Testing
