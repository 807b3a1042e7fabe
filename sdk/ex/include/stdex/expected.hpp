#pragma once

// Value-or-error result of the loaders.
//
// std::expected arrives with C++23; until the toolchain has it this small type
// covers what the loaders need: one value or one error, never both, never
// neither, and an exception instead of undefined behaviour when the wrong
// alternative is read.

#include <stdexcept>
#include <type_traits>
#include <utility>
#include <variant>

namespace stdex
{

template <typename T, typename E> class expected
{
    static_assert(!std::is_same_v<std::remove_cv_t<T>, std::remove_cv_t<E>>,
                  "a value and an error of the same type could not be told apart");
    static_assert(!std::is_reference_v<T> && !std::is_reference_v<E>, "expected holds values");

public:
    using value_type = T;
    using error_type = E;

    expected(const T& value) : m_storage(std::in_place_index<0>, value) {}
    expected(T&& value) : m_storage(std::in_place_index<0>, std::move(value)) {}
    expected(const E& error) : m_storage(std::in_place_index<1>, error) {}
    expected(E&& error) : m_storage(std::in_place_index<1>, std::move(error)) {}

    bool has_value() const noexcept { return m_storage.index() == 0; }
    explicit operator bool() const noexcept { return has_value(); }

    T& value() &
    {
        requireValue();
        return std::get<0>(m_storage);
    }
    const T& value() const&
    {
        requireValue();
        return std::get<0>(m_storage);
    }
    T&& value() &&
    {
        requireValue();
        return std::get<0>(std::move(m_storage));
    }

    E& error() &
    {
        requireError();
        return std::get<1>(m_storage);
    }
    const E& error() const&
    {
        requireError();
        return std::get<1>(m_storage);
    }
    E&& error() &&
    {
        requireError();
        return std::get<1>(std::move(m_storage));
    }

private:
    void requireValue() const
    {
        if (!has_value())
            throw std::runtime_error("No value present");
    }
    void requireError() const
    {
        if (m_storage.index() != 1)
            throw std::runtime_error("No error present");
    }

    std::variant<T, E> m_storage;
};

} // namespace stdex
