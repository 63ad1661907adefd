#pragma once

#include "databinding/Namespaces.h"

#include <cstdint>
#include <vector>

namespace Brindle::DataBinding {

/// A fixed number of bits; up to 32 need no allocation. A bad length or index throws `ArgumentOutOfRangeError`.
class BitArraySlim {
public:
    explicit BitArraySlim(int length);

    int Length() const { return _length; }
    bool UseDataArray() const { return _length > WordBits; }

    bool Get(int index) const;
    void Set(int index, bool value);
    void SetAll(bool value);

private:
    static constexpr int WordBits = 32;

    std::uint32_t MaskOf(int index) const;

    std::vector<std::uint32_t> _dataArray;
    std::uint32_t _data = 0;
    int _length;
};

} // namespace Brindle::DataBinding
