#pragma once

#include <QString>

#include <stdexcept>

// A picture that cannot be drawn as its rules ask: the generator stops the
// build with this message rather than write a wrong picture.
class PictureError : public std::runtime_error {
public:
    explicit PictureError(const QString &message) : std::runtime_error(message.toStdString()) {}
};
