#include "tools/picturegen/CellFace.h"

#include "input/SpinEncoding.h"
#include "tools/picturegen/LayoutPalette.h"

namespace {

CellFace captionOnFelt(const char *caption)
{
    return {layoutPalette::felt, CellFace::Mark::Caption, QString::fromLatin1(caption), {}};
}

CellFace diamondOnFelt(const QColor &colour)
{
    return {layoutPalette::felt, CellFace::Mark::Diamond, {}, colour};
}

} // namespace

std::optional<CellFace> numberFace(int number)
{
    if (number < 0 || number > 36)
        return std::nullopt;
    const QColor ground = number == 0      ? layoutPalette::zeroGreen
                          : isRed(number) ? layoutPalette::red
                                          : layoutPalette::black;
    return CellFace{ground, CellFace::Mark::Caption, QString::number(number), {}};
}

std::optional<CellFace> cellFace(int cell)
{
    if (cell >= 0 && cell <= 36)
        return numberFace(cell);
    switch (cell) {
    case 37:
    case 38:
    case 39: return captionOnFelt("2 to 1");
    case 40: return captionOnFelt("1st 12");
    case 41: return captionOnFelt("2nd 12");
    case 42: return captionOnFelt("3rd 12");
    case 43: return captionOnFelt("1-18");
    case 44: return captionOnFelt("EVEN");
    case 45: return diamondOnFelt(layoutPalette::red);
    case 46: return diamondOnFelt(layoutPalette::black);
    case 47: return captionOnFelt("ODD");
    case 48: return captionOnFelt("19-36");
    default: return std::nullopt;
    }
}

CellFace neutralNumberFace()
{
    return {layoutPalette::felt, CellFace::Mark::Nothing, {}, {}};
}
