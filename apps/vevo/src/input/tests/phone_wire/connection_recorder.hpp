/*
 * Connects to the signals of one connection and appends each emission to a single list as a name
 * and a QVariant, so tests can check both the order across signals and the values. Payloads are
 * converted to common Qt types on the way in, and tests then read the list whole, by its names or
 * by the latest value of one name.
 */
#pragma once
// Records every signal of a phone connection, in order, with its values.

#include "input/mobile_connection.hpp"

#include <QList>
#include <QVariant>

struct ConnectionRecorder
{
    // The lambdas capture this and are connected without a context object, so they stay connected
    // until the connection object is destroyed. The recorder must outlive the last emission and
    // must not be moved or copied in place of the original.
    explicit ConnectionRecorder(Tavrin::Selvo::Vevo::MobileConnection* connection)
    {
        using Tavrin::Selvo::Vevo::MobileConnection;
        // Builds one slot per matrix signal. The name is kept as a bare pointer, which holds
        // because string literals are passed. Look these up by the short names, such as
        // "projection", not by the signal's name.
        auto matrix = [this](const char* name)
        { return [this, name](const QMatrix4x4& m) { add(name, QVariant::fromValue(m)); }; };
        QObject::connect(connection, &MobileConnection::projectionMatrixReceived, matrix("projection"));
        QObject::connect(connection, &MobileConnection::viewMatrixReceived, matrix("view"));
        QObject::connect(connection, &MobileConnection::poseMatrixReceived, matrix("pose"));
        QObject::connect(
            connection, &MobileConnection::blendShapesReceived,
            [this](const auto& values)
            { add("blendShapes", QVariant::fromValue(QList<float>(values.begin(), values.end()))); });
        QObject::connect(
            connection, &MobileConnection::parametersReceived,
            [this](const auto& values)
            { add("parameters", QVariant::fromValue(QList<float>(values.begin(), values.end()))); });
        QObject::connect(connection, &MobileConnection::pushed,
                         [this](const QStringList& k) { add("pushed", k); });
        QObject::connect(connection, &MobileConnection::released,
                         [this](const QStringList& k) { add("released", k); });
        QObject::connect(connection, &MobileConnection::clicked,
                         [this](const QStringList& k) { add("clicked", k); });
        QObject::connect(connection, &MobileConnection::checked,
                         [this](const QHash<QString, bool>& states)
                         { add("checked", toVariantHash(states)); });
        QObject::connect(connection, &MobileConnection::valueChanged,
                         [this](const QHash<QString, float>& values)
                         { add("valueChanged", toVariantHash(values)); });
        QObject::connect(connection, &MobileConnection::userNameReceived,
                         [this](const QString& name) { add("userNameReceived", name); });
        QObject::connect(connection, &MobileConnection::nameChanged,
                         [this](const QString& name) { add("nameChanged", name); });
    }

    template <typename Value> static QVariantHash toVariantHash(const QHash<QString, Value>& values)
    {
        QVariantHash hash;
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            hash.insert(it.key(), it.value());
        return hash;
    }
    void add(const char* name, const QVariant& value) { emitted.append({QString::fromLatin1(name), value}); }
    QStringList names() const
    {
        QStringList result;
        for (const auto& s : emitted)
            result.append(s.first);
        return result;
    }
    // Searches from the newest entry backwards, so a repeated signal gives its latest value. A
    // name that was never recorded gives an invalid QVariant.
    QVariant last(const QString& name) const
    {
        for (auto it = emitted.crbegin(); it != emitted.crend(); ++it)
        {
            if (it->first == name)
                return it->second;
        }
        return {};
    }

    QList<QPair<QString, QVariant>> emitted;
};
