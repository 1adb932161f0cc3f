#pragma once

#include <filesystem>

namespace varnholt::test {

/// The root of the checkout.
std::filesystem::path sourceFolder();
std::filesystem::path resourceFolder();

/// A fresh, empty folder that is removed with its owner.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return folder; }

private:
    std::filesystem::path folder;
};

}  // namespace varnholt::test
