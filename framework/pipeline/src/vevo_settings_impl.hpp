#pragma once

// The private state of the live settings, shared by the files that implement them.

#include "framework/pipeline/vevo_settings.hpp"

namespace Tavrin::Selvo::Framework
{

struct VevoSettings::Impl
{
    // The curve editor's state of one control.
    struct CurveEditorData
    {
        struct SelectionItem
        {
            std::int32_t index = -1;
            CurvePointType type = NoPoint;

            bool isValid() const { return index >= 0; }
            void reset()
            {
                index = -1;
                type = NoPoint;
            }
        };

        struct Selection
        {
            SelectionItem selected;
            SelectionItem preSelected;

            bool isSelected() const { return selected.isValid(); }
            bool isPreSelected() const { return preSelected.isValid(); }
            // The nearest anchor or Bézier handle within the hit radius becomes the
            // pre-selection; a later point wins only when strictly closer.
            bool tryPreSelect(const QVector2D& point, const Curve& curve);
            // A successful search moves the pre-selection into the selection.
            bool trySelect(const QVector2D& point, const Curve& curve);
        };

        Selection selection;
    };

    bool edited = false;
    quint64 edits = 0;
    QString path;
    std::optional<VevoSettingsDocument> document;
    QHash<QString, CurveEditorData> curveEditors;
    QHash<QString, ParameterSettings::TrackingConnectionCalculator> trackingStates;
    QHash<QString, ParameterSettings::AutomationConnectionCalculator> automationStates;

    static inline std::shared_ptr<ConverterInterface> converter;
    static inline ModelFilesLookup modelFiles;

    // The curve of the control's tracking connection; std::runtime_error "Failed to get curve"
    // for a control without one.
    Curve& curve(const QString& controlId);
};

} // namespace Tavrin::Selvo::Framework
