#include "pictures/PictureFiles.h"

#include "pictures/PictureNames.h"

#include <system_error>

std::vector<std::string> missingPictureFiles(const std::filesystem::path &directory)
{
    std::vector<std::string> missing;
    for (const PictureEntry &entry : pictureCatalogue()) {
        std::error_code error;  // unreadable counts as missing
        if (!std::filesystem::is_regular_file(directory / entry.name, error))
            missing.push_back(entry.name);
    }
    return missing;
}
