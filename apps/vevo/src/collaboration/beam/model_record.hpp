#pragma once
// The slot layout of a model frame, written once for the sender's model record and every reader.
//
// Int slots: P, the P parameter values; Q, the Q part opacities; N, the item count; for each item
// its link id, relative order, flags, Pi and its Pi parameter values; then for each item again Qi
// and its Qi part opacities. Float slots: the model's 16 matrix values, then each item's 16.
// Counts travel as int16 and read back sign-extended. Matrices are row-major.

#include "collaboration/beam/frame_coding.hpp"

#include <QList>

#include <cstdint>
#include <vector>

namespace Tavrin::Selvo::Vevo::Collaboration
{

struct ModelData
{
    // Quantised over each parameter's range.
    std::vector<int16_t> parameterValues;
    // Quantised over [0, 1].
    std::vector<int16_t> partOpacities;
    Beam::Matrix matrix = Beam::identityMatrix;
};

struct ItemData
{
    enum Flag : int16_t
    {
        Visible = 0x1,
        ReverseHorizontal = 0x2,
        ReverseVertical = 0x4,
    };

    bool isVisible() const { return flags & Visible; }
    void setVisible(bool on) { setFlag(Visible, on); }
    bool isReverseHorizontal() const { return flags & ReverseHorizontal; }
    void setReverseHorizontal(bool on) { setFlag(ReverseHorizontal, on); }
    bool isReverseVertical() const { return flags & ReverseVertical; }
    void setReverseVertical(bool on) { setFlag(ReverseVertical, on); }

    // The item's scene object id on the sender's side.
    int16_t linkId = -1;
    int16_t relativeOrder = 0;
    int16_t flags = Visible;
    std::vector<int16_t> parameterValues;
    // False only when a received record carried no part opacities for the item.
    bool hasPartOpacities = true;
    std::vector<int16_t> partOpacities;
    Beam::Matrix matrix = Beam::identityMatrix;

private:
    void setFlag(Flag flag, bool on) { flags = int16_t(on ? flags | flag : flags & ~flag); }
};

struct ModelRecord
{
    // Changes whenever a count or the item list changes, so that receivers collect afresh.
    uint8_t revision = 0;
    ModelData modelData;
    QList<ItemData> items;
};

// The record as model-frame slots, stamped with the current time.
CommonData modelRecordToCommonData(const ModelRecord& record);
// Reads the slots into `record`. A record that runs out of slots, or holds a negative count, logs
// "Failed to convert CommonData to TavrinData!!" and leaves an empty record with the revision read;
// the result is false then.
bool modelRecordFromCommonData(const CommonData& data, ModelRecord& record);

} // namespace Tavrin::Selvo::Vevo::Collaboration
