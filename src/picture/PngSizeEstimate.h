#pragma once
// A rough guess of how many bytes deflate makes of filtered PNG rows, to
// choose between two filterings for a fraction of the cost of compressing
// both. A byte that repeats the one a pixel to its left or the one a row
// above is taken as part of a match and costs almost nothing; the others
// cost their order-0 entropy.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace glintex {

// `filtered`: rows of `stride` bytes (the filter byte included). `scratch`
// is working memory, kept by the caller so that no call allocates.
double EstimateDeflatedBytes(std::span<const std::uint8_t> filtered, std::size_t stride, int bytesPerPixel,
                             std::vector<std::uint8_t>& scratch);

}  // namespace glintex
