#pragma once
// A model frame's record of a local model: its quantised parameters and part opacities, its
// matrix, and the items attached to it. The sender refreshes it after every scene update; its
// revision changes only when a count or the item list does. GUI thread.

#include "collaboration/beam/model_record.hpp"

#include <QObject>

Q_MOC_INCLUDE("scene/item.hpp")

namespace Tavrin::Selvo::Vevo
{

class Item;
class Model;

namespace Collaboration
{

class TavrinData : public QObject, public ModelRecord
{
    Q_OBJECT

public:
    using ModelData = Collaboration::ModelData;
    using ItemData = Collaboration::ItemData;

    // At most so many item entries; hidden entries are reused beyond it.
    static constexpr qsizetype maxItems = 10;

    TavrinData() = default;
    // The decoder: a record that runs out of slots yields an empty one (see model_record.hpp).
    explicit TavrinData(const CommonData& data);

    void update(Model* model);
    CommonData toCommonData() const { return modelRecordToCommonData(*this); }

Q_SIGNALS:
    void itemAdded(Tavrin::Selvo::Vevo::Item* item);
    void itemRemoved(int id);
};

} // namespace Collaboration
} // namespace Tavrin::Selvo::Vevo
