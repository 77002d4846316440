// SPDX-License-Identifier: GPL-3.0-or-later

#include "waylanddesktop.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

#include <array>
#include <utility>

namespace waylanddesktop {

namespace {

constexpr int ToolLimit = 10000; // milliseconds

// Runs one of the display's tools and returns what it wrote, or nothing,
// with a warning that says why. The program's windows take their events
// meanwhile, as the tool may wait for them to answer the compositor.
std::optional<QByteArray> runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    const bool finished = QTest::qWaitFor([&process] { return process.state() == QProcess::NotRunning; }, ToolLimit);
    // A tool that could not start has the exit code 0: its error tells.
    if (!finished || process.error() != QProcess::UnknownError || process.exitCode() != 0) {
        qWarning("%s %s failed: %s %s", qPrintable(program), qPrintable(arguments.join(QLatin1Char(' '))),
                 qPrintable(process.errorString()), process.readAllStandardError().constData());
        process.kill();
        process.waitForFinished();
        return std::nullopt;
    }
    return process.readAllStandardOutput();
}

// What swaymsg answers to the question, as JSON.
QJsonDocument askSway(const QString &question)
{
    const std::optional<QByteArray> answer = runTool(QStringLiteral("swaymsg"), {QStringLiteral("--raw"), QStringLiteral("--type"), question});
    return answer ? QJsonDocument::fromJson(*answer) : QJsonDocument();
}

QRect rectOf(const QJsonValue &value)
{
    const QJsonObject rect = value.toObject();
    return {rect[u"x"].toInt(), rect[u"y"].toInt(), rect[u"width"].toInt(), rect[u"height"].toInt()};
}

// sway's rect of a window leaves out the title bar above it, whose height
// its deco_rect gives, once it has drawn one: a window just mapped, not yet
// drawn, has its whole frame as its rect, and no border. Its surface, of
// window_rect's size, stands inside the borders, which are as wide at the
// bottom as at the sides.
Toplevel toplevelOf(const QJsonObject &node)
{
    const QRect rect = rectOf(node[u"rect"]);
    const QRect surface = rectOf(node[u"window_rect"]);
    Toplevel window;
    window.title = node[u"name"].toString();
    window.appId = node[u"app_id"].toString();
    window.frame = rect.adjusted(0, -rectOf(node[u"deco_rect"]).height(), 0, 0);
    const int border = surface.x();
    window.content = QRect(QPoint(window.frame.left() + border, window.frame.bottom() + 1 - border - surface.height()), surface.size());
    window.framed = node[u"border"].toString() != QLatin1String("none");
    window.visible = node[u"visible"].toBool();
    window.focused = node[u"focused"].toBool();
    return window;
}

// Windows are the nodes with a surface, among the tiled and the floating
// children of every output and workspace.
std::optional<Toplevel> findToplevel(const QJsonObject &node, const QString &title)
{
    if (node.contains(u"pid") && node[u"name"].toString() == title)
        return toplevelOf(node);
    for (const QStringView children : {QStringView(u"nodes"), QStringView(u"floating_nodes")}) {
        for (const QJsonValue child : node[children].toArray()) {
            if (std::optional<Toplevel> found = findToplevel(child.toObject(), title))
                return found;
        }
    }
    return std::nullopt;
}

// The keysym names that wtype knows keys by, beside the letters and digits
// that it types as text.
std::optional<QString> keyName(Qt::Key key)
{
    static const std::array<std::pair<Qt::Key, const char *>, 16> named = {{
        {Qt::Key_Escape, "Escape"},
        {Qt::Key_Return, "Return"},
        {Qt::Key_Enter, "KP_Enter"},
        {Qt::Key_Tab, "Tab"},
        {Qt::Key_Backspace, "BackSpace"},
        {Qt::Key_Delete, "Delete"},
        {Qt::Key_Insert, "Insert"},
        {Qt::Key_Home, "Home"},
        {Qt::Key_End, "End"},
        {Qt::Key_PageUp, "Prior"},
        {Qt::Key_PageDown, "Next"},
        {Qt::Key_Left, "Left"},
        {Qt::Key_Right, "Right"},
        {Qt::Key_Up, "Up"},
        {Qt::Key_Down, "Down"},
        {Qt::Key_Space, "space"},
    }};
    if (key >= Qt::Key_F1 && key <= Qt::Key_F35)
        return QStringLiteral("F%1").arg(key - Qt::Key_F1 + 1);
    for (const auto &[known, name] : named) {
        if (known == key)
            return QString::fromLatin1(name);
    }
    return std::nullopt;
}

// The arguments that press the key: a letter or digit as its text, any
// other by its name.
std::optional<QStringList> keyArguments(Qt::Key key)
{
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return QStringList{QString(QChar(u'a' + (key - Qt::Key_A)))};
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return QStringList{QString(QChar(u'0' + (key - Qt::Key_0)))};
    if (const std::optional<QString> name = keyName(key))
        return QStringList{QStringLiteral("-k"), *name};
    return std::nullopt;
}

QStringList modifierNames(Qt::KeyboardModifiers modifiers)
{
    static const std::array<std::pair<Qt::KeyboardModifier, const char *>, 4> names = {{
        {Qt::ShiftModifier, "shift"},
        {Qt::ControlModifier, "ctrl"},
        {Qt::AltModifier, "alt"},
        {Qt::MetaModifier, "logo"},
    }};
    QStringList held;
    for (const auto &[modifier, name] : names) {
        if (modifiers.testFlag(modifier))
            held << QString::fromLatin1(name);
    }
    return held;
}

} // namespace

bool isCurrentPlatform()
{
    return QGuiApplication::platformName() == QLatin1String("wayland");
}

std::optional<Toplevel> toplevel(const QString &title)
{
    return findToplevel(askSway(QStringLiteral("get_tree")).object(), title);
}

std::optional<Toplevel> waitForToplevel(const QString &title, int timeout)
{
    std::optional<Toplevel> window;
    const auto shown = [&] {
        window = toplevel(title);
        return window && window->visible && window->framed;
    };
    if (!QTest::qWaitFor(shown, timeout))
        return std::nullopt;
    return window;
}

QRect outputGeometry()
{
    for (const QJsonValue output : askSway(QStringLiteral("get_outputs")).array()) {
        if (output[u"active"].toBool())
            return rectOf(output[u"rect"]);
    }
    return {};
}

bool sendKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    const std::optional<QStringList> pressed = keyArguments(key);
    if (!pressed) {
        qWarning("wtype is given no name for the key 0x%x", static_cast<unsigned>(key));
        return false;
    }
    QStringList arguments;
    const QStringList held = modifierNames(modifiers);
    for (const QString &modifier : held)
        arguments << QStringLiteral("-M") << modifier;
    arguments << *pressed;
    for (const QString &modifier : held)
        arguments << QStringLiteral("-m") << modifier;
    return type(arguments);
}

// wtype brings a keyboard of its own, new to sway's seat: a window hears its
// keys only once it has bound that keyboard, after sway has told it of one,
// and so wtype waits a quarter of a second before the first key.
bool type(const QStringList &arguments)
{
    return runTool(QStringLiteral("wtype"), QStringList{QStringLiteral("-s"), QStringLiteral("250")} + arguments).has_value();
}

QImage grabOutput()
{
    const std::optional<QByteArray> png = runTool(QStringLiteral("grim"), {QStringLiteral("-")});
    return png ? QImage::fromData(*png, "PNG") : QImage();
}

} // namespace waylanddesktop
