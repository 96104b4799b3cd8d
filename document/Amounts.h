#pragma once
// Amounts are whole dollars in 32 bits. A sum or difference of them is taken
// in 64 bits and capped to the 32-bit range only where it is stored or shown,
// so that none wraps around; the totals, the forms and the pages all cap here.
// A difference of two totals is taken on their sums before either is capped
// (GetNetWorth, GetCashSurplusThisYear).
#include <cstdint>
#include <limits>

constexpr std::int32_t kMaxAmount = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMinAmount = std::numeric_limits<std::int32_t>::min();

// The amount nearest to v.
constexpr std::int32_t CapAmount(std::int64_t v) {
  return v > kMaxAmount ? kMaxAmount : v < kMinAmount ? kMinAmount : static_cast<std::int32_t>(v);
}

// a + b + ..., capped.
template <class... Amount>
constexpr std::int32_t CappedSum(Amount... amounts) {
  return CapAmount((std::int64_t{0} + ... + static_cast<std::int64_t>(amounts)));
}

// a - b, capped.
constexpr std::int32_t CappedDifference(std::int64_t a, std::int64_t b) { return CapAmount(a - b); }
