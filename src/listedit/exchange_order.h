#pragma once
// The order in which the point list's exchange sort leaves its rows, computed without its
// n·(n-1)/2 comparisons. The list has always been sorted by that exchange sort, and it is not
// stable: rows with equal keys come out in an order of its own, which users see and rely on.

#include <vector>

namespace kelvo {

// `ranks[p]` is the sort key of position p as a rank (equal keys, equal ranks; smaller sorts
// first). Returns, for each final position, the original position of the element the exchange
// sort puts there.
std::vector<int> ExchangeSortOrder(const std::vector<int>& ranks);

}  // namespace kelvo
