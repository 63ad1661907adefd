/*
 * A bottom-up merge sort of positions: runs of 1, 2, 4 and so on are merged in pairs from one
 * buffer into another, and the bounds do not depend on what the comparison answers.
 */
#include "databinding/collections/Sorting.h"

#include <numeric>

namespace Brindle::DataBinding {

std::vector<std::size_t> SortedPositions(std::size_t count,
                                         const std::function<bool(std::size_t, std::size_t)>& isAfter) {
    std::vector<std::size_t> positions(count);
    std::iota(positions.begin(), positions.end(), 0);
    std::vector<std::size_t> merged(count);
    for (std::size_t width = 1; width < count; width *= 2) {
        for (std::size_t start = 0; start < count; start += 2 * width) {
            // With a count of 3 and a width of 1, the run at 2 has middle 3 and end 3, so it has
            // no partner and is copied as it is.
            const std::size_t middle = std::min(start + width, count);
            const std::size_t end = std::min(middle + width, count);
            std::size_t left = start;
            std::size_t right = middle;
            for (std::size_t next = start; next < end; ++next) {
                // The right item goes first only if the left one is strictly after it, which keeps
                // ties in order.
                const bool takesRight = left == middle || (right < end && isAfter(positions[left], positions[right]));
                merged[next] = positions[takesRight ? right++ : left++];
            }
        }
        positions.swap(merged);
    }
    return positions;
}

} // namespace Brindle::DataBinding
