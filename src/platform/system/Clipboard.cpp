/*
 * Reads and writes text through Qt's clipboard when a graphical application runs, and otherwise
 * through a string held by Global.
 */
#include "platform/system/Clipboard.h"

#include "platform/core/Application.h"

#include <QClipboard>
#include <QGuiApplication>

namespace Qingya::Clipboard {
namespace {

struct WindowlessClipboard {
    std::string Text;
};

QClipboard* DesktopClipboard() {
    // The cast gives null both without an application and with a plain QCoreApplication, neither
    // of which can serve QGuiApplication::clipboard.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard()
                                                                        : nullptr;
}

} // namespace

std::string Text() {
    const QClipboard* desktop = DesktopClipboard();
    return desktop ? desktop->text().toStdString() : Global<WindowlessClipboard>().Text;
}

void SetText(std::string_view text) {
    if (QClipboard* desktop = DesktopClipboard()) {
        desktop->setText(QString::fromUtf8(text));
    } else {
        Global<WindowlessClipboard>().Text = text;
    }
}

} // namespace Qingya::Clipboard
