#pragma once
// A walk over records laid one after the other in a buffer, each read by a function that never
// reads outside it and answers nothing at the end: for (const auto& r : Walk(stream)) ...

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace lumenta {

template <typename Record, std::optional<Record> (*Read)(std::span<const std::uint8_t>, std::size_t)>
class RecordWalk {
public:
    explicit RecordWalk(std::span<const std::uint8_t> stream) : stream_(stream) {}

    class Iterator {
    public:
        Iterator() = default;
        Iterator(std::span<const std::uint8_t> stream, std::optional<Record> record)
            : stream_(stream), record_(record) {}
        const Record& operator*() const { return *record_; }
        const Record* operator->() const { return &*record_; }
        Iterator& operator++() {
            record_ = Read(stream_, record_->next());
            return *this;
        }
        bool operator==(const Iterator& other) const {
            return record_.has_value() == other.record_.has_value() &&
                   (!record_ || record_->offset == other.record_->offset);
        }

    private:
        std::span<const std::uint8_t> stream_;
        std::optional<Record> record_;
    };

    Iterator begin() const { return {stream_, Read(stream_, 0)}; }
    Iterator end() const { return {}; }

private:
    std::span<const std::uint8_t> stream_;
};

}  // namespace lumenta
