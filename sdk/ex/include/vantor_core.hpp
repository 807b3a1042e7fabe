#pragma once

// Typed views of the arrays a model instance keeps inside its own memory.
//
// The core never moves these arrays while the instance lives, so their
// addresses are asked for once and every read goes straight to the live
// array: a view always shows the result of the latest update. Nothing here is
// owned or copied; a VantorCoreEx and every handle made from it are valid for
// as long as the model instance is.
//
// Indices are checked against the counts and a breach stops the program (see
// vantor_assert.hpp): callers iterate within the counts. Values written into
// the model are checked too, but a non-finite one is refused rather than
// fatal, since it can come from computed or scripted input.

#include <vtrCore.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <vector>

#include "vantor_file.hpp"

namespace Vantor::Framework::Ex
{

struct BoundingRect
{
    float minX = 0.0f;
    float minY = 0.0f;
    float maxX = 0.0f;
    float maxY = 0.0f;

    float width() const { return maxX - minX; }
    float height() const { return maxY - minY; }
};

class VantorCoreEx
{
public:
    struct Parameters
    {
        const char** ids = nullptr;
        std::uint64_t count = 0;
        float* values = nullptr;
        const float* defaultValues = nullptr;
        const float* minimumValues = nullptr;
        const float* maximumValues = nullptr;
        const std::int32_t* types = nullptr;
        const std::int32_t* keyCounts = nullptr;
        const float** keyValues = nullptr;

        std::string_view id(std::uint64_t index) const;
        float value(std::uint64_t index) const;
        float defaultValue(std::uint64_t index) const;
        float minValue(std::uint64_t index) const;
        float maxValue(std::uint64_t index) const;

        // Stores value clamped into the parameter's range. A value that is not
        // finite is refused: nothing is written and the result is false.
        bool setValue(std::uint64_t index, float value) const;

        // 0 normal, 1 blend shape, 100 for a kind this layer does not know.
        std::int32_t type(std::uint64_t index) const;
        std::int32_t keyCount(std::uint64_t index) const;
        float keyValue(std::uint64_t paramIndex, std::uint64_t keyIndex) const;
    };

    struct Parts
    {
        const char** ids = nullptr;
        std::uint64_t count = 0;
        float* opacities = nullptr;
        const std::int32_t* parentPartIndices = nullptr;
        const std::int32_t* offscreenIndices = nullptr;

        std::string_view id(std::uint64_t index) const;
        float opacity(std::uint64_t index) const;

        // Stored as given: the next update clamps it into 0..1. A value that is
        // not finite is refused: nothing is written and the result is false.
        bool setOpacity(std::uint64_t index, float value) const;

        // -1 when there is none.
        std::int32_t parentPartIndex(std::uint64_t index) const;
        std::int32_t offscreenIndex(std::uint64_t index) const;
    };

    struct Drawables
    {
        const char** ids = nullptr;
        std::uint64_t count = 0;
        const std::int32_t* vertexCounts = nullptr;
        const std::int32_t* indexCounts = nullptr;
        const std::int32_t* renderOrders = nullptr;
        const std::int32_t* drawOrders = nullptr;
        const vtrVector2** vertexPositions = nullptr;
        const vtrVector2** vertexUvs = nullptr;
        const std::uint16_t** indices = nullptr;
        const std::int32_t* textureIndices = nullptr;
        const float* opacities = nullptr;
        const std::uint8_t* constantFlags = nullptr;
        const std::uint8_t* dynamicFlags = nullptr;
        const std::int32_t* maskCounts = nullptr;
        const std::int32_t** masks = nullptr;
        const std::int32_t* parentPartIndices = nullptr;
        const vtrVector4* multiplyColors = nullptr;
        const vtrVector4* screenColors = nullptr;
        // May be absent; the blend types then follow the constant flags.
        const std::int32_t* blendModes = nullptr;

        static bool isBitSet(std::uint8_t flags, std::uint8_t bit);

        std::string_view id(std::uint64_t index) const;
        std::int32_t vertexCount(std::uint64_t index) const;
        // All drawables together.
        std::uint32_t vertexCount() const;
        std::int32_t indexCount(std::uint64_t index) const;
        std::int32_t renderOrder(std::uint64_t index) const;
        std::int32_t drawOrder(std::uint64_t index) const;
        std::int32_t textureIndex(std::uint64_t index) const;
        std::int32_t maskCount(std::uint64_t index) const;
        std::int32_t parentPartIndex(std::uint64_t index) const;
        const vtrVector2* positionsPtr(std::uint64_t index) const;
        float opacity(std::uint64_t index) const;
        std::uint8_t constantFlag(std::uint64_t index) const;
        std::uint8_t dynamicFlag(std::uint64_t index) const;
        vtrVector4 multiplyColor(std::uint64_t index) const;
        vtrVector4 screenColor(std::uint64_t index) const;

        // Colour 0 to 17 and alpha 0 to 4 as the model stores them; 100 for a
        // number outside those tables.
        std::uint32_t colorBlendType(std::uint64_t index) const;
        std::uint32_t alphaBlendType(std::uint64_t index) const;

        bool blendAdditive(std::uint64_t index) const;
        bool blendMultiplicative(std::uint64_t index) const;
        // Back faces are culled unless the drawable is double-sided.
        bool isCulling(std::uint64_t index) const;
        bool isInvertedMask(std::uint64_t index) const;
        bool isVisible(std::uint64_t index) const;
        bool visibilityDidChange(std::uint64_t index) const;
        bool opacityDidChange(std::uint64_t index) const;
        bool blendColorDidChange(std::uint64_t index) const;

        // {0, 0, 0, 0} for a drawable without vertices.
        BoundingRect boundingRect(std::uint64_t index) const;
        // The union over every drawable, hidden and empty ones included; with
        // no drawables an inverted rectangle (minimum above maximum).
        BoundingRect boundingRect() const;
    };

    struct Offscreen
    {
        std::uint64_t count = 0;
        // The offscreens' part of the core's render order array, which holds
        // the drawables' orders first.
        const std::int32_t* renderOrders = nullptr;
        const std::int32_t* blendModes = nullptr;
        const float* opacities = nullptr;
        const std::int32_t* ownerIndices = nullptr;
        const vtrVector4* multiplyColors = nullptr;
        const vtrVector4* screenColors = nullptr;
        const std::int32_t* maskCounts = nullptr;
        const std::int32_t** masks = nullptr;
        const std::uint8_t* constantFlags = nullptr;

        static bool isBitSet(std::uint8_t flags, std::uint8_t bit);

        std::int32_t renderOrder(std::uint64_t index) const;
        // The part that owns the offscreen.
        std::int32_t ownerIndex(std::uint64_t index) const;
        std::int32_t maskCount(std::uint64_t index) const;
        float opacity(std::uint64_t index) const;
        vtrVector4 multiplyColor(std::uint64_t index) const;
        vtrVector4 screenColor(std::uint64_t index) const;
        std::uint8_t constantFlag(std::uint64_t index) const;
        const std::int32_t* masksPtr(std::uint64_t index) const;

        // As for drawables, except that without a blend-mode array both are 0:
        // offscreens have no flag-derived blending.
        std::uint32_t colorBlendType(std::uint64_t index) const;
        std::uint32_t alphaBlendType(std::uint64_t index) const;
        bool isCulling(std::uint64_t index) const;
        bool isInvertedMask(std::uint64_t index) const;
    };

    VantorCoreEx() = default;
    // A null model, or one the core refuses, gives empty views.
    explicit VantorCoreEx(vtrModel* model);

    // Canvas size in model units.
    vtrVector2 size() const;

    static MocVersion latestMocVersion();

    vtrVector2 sizeInPixels{0.0f, 0.0f};
    vtrVector2 originInPixels{0.0f, 0.0f};
    float pixelsPerUnit = 0.0f;
    Parameters parameters;
    Parts parts;
    Drawables drawables;
    Offscreen offscreen;
};

class VantorCoreParameter
{
public:
    VantorCoreParameter(VantorCoreEx* core, std::uint64_t index);

    static std::uint64_t count(const VantorCoreEx* core);

    std::string_view id() const;
    float value() const;
    float defaultValue() const;
    float min() const;
    float max() const;
    std::int32_t type() const;
    std::int32_t keyCount() const;
    float keyValue(std::uint64_t keyIndex) const;
    // All key values in key order.
    std::vector<float> keyValues() const;
    // See VantorCoreEx::Parameters::setValue.
    bool setValue(float value) const;

    // Maps 0 to the minimum and 1 to the maximum; not clamped.
    float convertFromSimpleNormalized(float normalized) const;

    std::uint64_t index;
    VantorCoreEx* core;
};

class VantorCorePart
{
public:
    VantorCorePart(VantorCoreEx* core, std::uint64_t index);

    static std::uint64_t count(const VantorCoreEx* core);

    std::string_view id() const;
    float opacity() const;
    // See VantorCoreEx::Parts::setOpacity.
    bool setOpacity(float value) const;
    std::int32_t parentPartIndex() const;
    std::int32_t offscreenIndex() const;

    std::uint64_t index;
    VantorCoreEx* core;
};

class VantorCoreDrawable
{
public:
    VantorCoreDrawable(VantorCoreEx* core, std::uint64_t index);

    static std::uint64_t count(const VantorCoreEx* core);

    std::string_view id() const;
    std::int32_t vertexCount() const;
    std::int32_t indexCount() const;
    float opacity() const;
    std::int32_t drawOrder() const;
    std::int32_t renderOrder() const;
    std::int32_t textureIndex() const;
    std::int32_t maskCount() const;
    std::int32_t parentPartIndex() const;
    vtrVector4 multiplyColor() const;
    vtrVector4 screenColor() const;
    std::uint32_t colorBlendType() const;
    std::uint32_t alphaBlendType() const;
    bool isCulling() const;
    bool isVisible() const;
    bool isInvertedMask() const;
    bool opacityDidChange() const;
    bool visibilityDidChange() const;
    BoundingRect boundingRect() const;

    // vertexCount() points, vertexCount() UVs, indexCount() indices and
    // maskCount() drawable indices (-1 for an empty mask entry).
    const vtrVector2* positionsPtr() const;
    const vtrVector2* uvsPtr() const;
    const std::uint16_t* indicesPtr() const;
    const std::int32_t* masksPtr() const;

    std::uint64_t index;
    VantorCoreEx* core;
};

class VantorCoreOffscreen
{
public:
    VantorCoreOffscreen(VantorCoreEx* core, std::uint64_t index);

    static std::uint64_t count(const VantorCoreEx* core);

    std::int32_t renderOrder() const;
    float opacity() const;
    std::uint32_t colorBlendType() const;
    std::uint32_t alphaBlendType() const;
    bool isCulling() const;
    std::int32_t ownerIndex() const;
    std::int32_t maskCount() const;
    bool isInvertedMask() const;
    const std::int32_t* masksPtr() const;
    vtrVector4 multiplyColor() const;
    vtrVector4 screenColor() const;

    std::uint64_t index;
    VantorCoreEx* core;
};

// All elements of one kind, for range loops: T is one of the core handles.
template <class T> class CoreContainer
{
public:
    class Iterator
    {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = T;

        Iterator(const CoreContainer* container, std::uint64_t index) : m_container(container), m_index(index)
        {
        }

        T operator*() const { return (*m_container)[m_index]; }
        Iterator& operator++()
        {
            ++m_index;
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator before = *this;
            ++m_index;
            return before;
        }
        // Positions only: iterators of two containers are never compared.
        bool operator==(const Iterator& other) const { return m_index == other.m_index; }

    private:
        const CoreContainer* m_container;
        std::uint64_t m_index;
    };

    explicit CoreContainer(VantorCoreEx* core) : m_core(core) {}

    std::uint64_t size() const { return T::count(m_core); }
    T operator[](std::uint64_t index) const { return T(m_core, index); }
    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, size()); }

private:
    VantorCoreEx* m_core;
};

} // namespace Vantor::Framework::Ex
