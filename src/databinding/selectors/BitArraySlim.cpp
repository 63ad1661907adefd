#include "databinding/selectors/BitArraySlim.h"

#include "platform/core/Errors.h"

namespace Brindle::DataBinding {

BitArraySlim::BitArraySlim(int length) : _length(length) {
    if (length <= 0) {
        throw ArgumentOutOfRangeError("length");
    }
    if (UseDataArray()) {
        _dataArray.resize((length - 1) / WordBits + 1);
    }
}

bool BitArraySlim::Get(int index) const {
    const std::uint32_t mask = MaskOf(index);
    return ((UseDataArray() ? _dataArray[index / WordBits] : _data) & mask) != 0;
}

void BitArraySlim::Set(int index, bool value) {
    const std::uint32_t mask = MaskOf(index);
    std::uint32_t& word = UseDataArray() ? _dataArray[index / WordBits] : _data;
    word = value ? word | mask : word & ~mask;
}

void BitArraySlim::SetAll(bool value) {
    _data = value ? ~0U : 0U;
    std::ranges::fill(_dataArray, _data);
}

std::uint32_t BitArraySlim::MaskOf(int index) const {
    if (index < 0 || index >= _length) {
        throw ArgumentOutOfRangeError("index");
    }
    return 1U << (index % WordBits);
}

} // namespace Brindle::DataBinding
