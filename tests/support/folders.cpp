/*
 * Finds the checkout from a path fixed at compile time, and makes temporary folders that go with
 * the object that owns them.
 */
#include "support/folders.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace varnholt::test {

std::filesystem::path sourceFolder() {
    return VARNHOLT_SOURCE_DIR;
}

std::filesystem::path resourceFolder() {
    return sourceFolder() / "resources";
}

TempFolder::TempFolder() {
    std::string name = std::filesystem::temp_directory_path() / "varnholt-test-XXXXXX";
    if (!mkdtemp(name.data()))
        throw std::runtime_error("cannot make " + name);
    folder = name;
}

TempFolder::~TempFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

}  // namespace varnholt::test
