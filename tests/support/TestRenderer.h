#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// The test stand-in for the outside PDF renderer (class "a/b/a1"), compiled
// at test time with the javac of Debian's OpenJDK 17 and renamed into shape
// by rename_class_members.py (renderer/a1.java says what it does). It records
// its calls in a folder of the test's and takes scripted results from there.
class TestRenderer
{
public:
    enum Shape {
        WithReport, // every method, "if"() returning String included
        WithoutReport, // no "if"() returning String
    };

    // Debian's OpenJDK 17 that the build found.
    static QString jdkHome();
    static QString libjvmPath();
    // Why the Java tests cannot run here; empty when javac and libjvm.so are there.
    static QString whyUnavailable();

    // folder: the test's own; the class goes to folder/classes, the records
    // and the control file to folder/calls.
    explicit TestRenderer(const QString& folder);

    QString folder() const { return m_folder; }

    // Compiles the class. False (see errorString) when javac or the rename failed.
    bool build(Shape shape);
    QString errorString() const;

    // The class path that holds the renderer.
    QString classPath() const;
    // Sets QUILLET_RENDERER_DIR for the VM to come: before it is created.
    void exportFolder() const;

    // Replaces the control file: keys status, final, report, write, throw.
    void setControl(const QMap<QString, QString>& values) const;
    // The same from "key=value;key=value".
    void setControl(const QString& pairs) const;
    // A text's UTF-8 bytes in hex, as the records show a byte array.
    static QString hex(const QString& text);
    // The calls recorded since the last clear, one line each.
    QStringList calls() const;
    void clearCalls() const;

private:
    QString m_folder;
    QString m_error;
};
