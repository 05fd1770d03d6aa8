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

CellFace numberFace(int number)
{
    const QColor ground = number == 0      ? layoutPalette::zeroGreen
                          : isRed(number) ? layoutPalette::red
                                          : layoutPalette::black;
    return {ground, CellFace::Mark::Caption, QString::number(number), {}};
}

CellFace cellFace(int cell)
{
    if (cell <= 36)
        return numberFace(cell);
    if (cell <= 39)
        return captionOnFelt("2 to 1");
    switch (cell) {
    case 40: return captionOnFelt("1st 12");
    case 41: return captionOnFelt("2nd 12");
    case 42: return captionOnFelt("3rd 12");
    case 43: return captionOnFelt("1-18");
    case 44: return captionOnFelt("EVEN");
    case 45: return diamondOnFelt(layoutPalette::red);
    case 46: return diamondOnFelt(layoutPalette::black);
    case 47: return captionOnFelt("ODD");
    default: return captionOnFelt("19-36");
    }
}

CellFace neutralNumberFace()
{
    return {layoutPalette::felt, CellFace::Mark::Nothing, {}, {}};
}
