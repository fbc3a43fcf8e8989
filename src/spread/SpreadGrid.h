#pragma once

namespace velmora {

// The Numerology Spread has nine positions, one card in each frame of its grid.
constexpr int spreadPositionCount = 9;

// The Numerology Spread's grid as the result window lays it out: frame k (0 to 8) stands in row
// k / 3 (top first) and column k % 3 (left first) and shows the card of position k + 1. Over the
// frames stand the numbers of the classic numerology grid, 3 6 9 along the top row, 2 5 8 and
// 1 4 7 below, so position 1 stands under the grid's 3.
constexpr int numerologyGridNumbers[spreadPositionCount] = {3, 6, 9, 2, 5, 8, 1, 4, 7};

constexpr int numerologyGridNumber(int frame)
{
    return frame >= 0 && frame < spreadPositionCount ? numerologyGridNumbers[frame] : 0;
}

// The frame the grid's number (1 to 9) stands over; -1 for any other number.
constexpr int numerologyGridFrame(int number)
{
    for (int frame = 0; frame < spreadPositionCount; ++frame) {
        if (numerologyGridNumbers[frame] == number)
            return frame;
    }
    return -1;
}

} // namespace velmora
