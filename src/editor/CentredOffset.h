#pragma once
// Where a control of `inner` size starts when centred in `outer`: half the
// difference, truncated toward zero, and negative when the control is the
// larger, so its middle still meets the middle of the container.

namespace glintex {

constexpr int CentredOffset(int outer, int inner) { return (outer - inner) / 2; }

}  // namespace glintex
