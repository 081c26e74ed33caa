#pragma once
// The design space every screen places its pictures in: 768 x 1024 units,
// origin bottom-left, y up. The visible height is always 1024 units; the
// visible width follows the screen's shape. Each screen keeps the factors
// sx = W / kDesignWidth and sy = H / kDesignHeight of the visible size W x H.
constexpr float kDesignWidth = 768;
constexpr float kDesignHeight = 1024;
