#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The catalogue's pictures that `directory` holds no file for, in catalogue
// order: what the program checks at start and the build before drawing.
std::vector<std::string> missingPictureFiles(const std::filesystem::path &directory);
