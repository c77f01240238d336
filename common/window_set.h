#pragma once
// The window switch: a program's windows, created the first time they are touched and
// owned by this object until it is deleted; shown maximised, in front, with the focus on
// the first control of the tab order. A hidden window gives back its platform window and
// backing store (a full screen of pixels each) and keeps its controls and drawings.
#include "controls.h"

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <stdexcept>
#include <typeinfo>

namespace common {

// A top-level window of a program: background colour, its control table, the focus rule.
class Window : public QWidget
{
public:
    Window(const char *name, quint32 background, const char *title = nullptr);
    // The control that takes the focus when the window is shown.
    void setFirstFocus(std::function<QWidget *()> first) { firstFocus_ = std::move(first); }
    void focusFirst();
    // Gives back the platform window and its backing store while hidden; showing the
    // window again creates them anew.
    void release() { destroy(); }

private:
    std::function<QWidget *()> firstFocus_;
};

// A window asked for by a name the program never defined, or as a kind it is not: a slip in
// the program, reported in every build with the window's name and the kind asked for.
class WindowLookupError : public std::logic_error
{
public:
    using std::logic_error::logic_error;
};

class WindowSet : public QObject
{
public:
    using Factory = std::function<QWidget *()>;

    WindowSet() = default;
    ~WindowSet() override;

    void define(const QString &name, Factory factory);
    bool exists(const QString &name) const { return windows_.contains(name); }

    // Touching a window creates it hidden; a name never defined throws WindowLookupError.
    QWidget *window(const QString &name);
    // The same as a W; a window of another kind throws WindowLookupError.
    template <class W>
    W &get(const QString &name)
    {
        QWidget *w = window(name);
        if (auto *typed = dynamic_cast<W *>(w))   // window classes need no meta-object
            return *typed;
        wrongKind(w, typeid(W));
    }

    void show(const QString &name);
    void hide(const QString &name);

    // The title-bar close box of a window clicks this button of it; a window without one
    // ends the program.
    void closeClicks(const QString &window, const QString &button);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void endProgram();
    [[noreturn]] static void wrongKind(const QWidget *window, const std::type_info &kind);

    QHash<QString, Factory> factories_;
    QHash<QString, QWidget *> windows_;
    QStringList created_;   // in creation order
    QHash<QString, QString> closeButtons_;
};

} // namespace common
