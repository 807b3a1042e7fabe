#pragma once
// What the test trackers share: they track nothing and keep what the host told them in
// properties of their root object ("path", "initCalls") for the tests to read.

#include "interfaces/image_processing_interface.hpp"

#include <QObject>
#include <QVariant>

template <class Interface> class TestTracker : public Interface
{
public:
    Tavrin::Selvo::Plugin::Version version() const override { return {1, 0, 0, {}, {}}; }
    QString pluginName() const override { return QStringLiteral(TEST_PLUGIN_NAME); }
    bool init() override
    {
        QObject* self = this->object();
        self->setProperty("initCalls", self->property("initCalls").toInt() + 1);
        return true;
    }
    bool process(const QImage&, int) override { return false; }
    int getState(int) const override { return 0; }
    void setPath(const std::string& path) override
    {
        this->object()->setProperty("path", QString::fromStdString(path));
    }
};
