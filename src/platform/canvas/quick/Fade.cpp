/*
 * Keeps both the full value of each followed colour and the faded one last written, so the
 * strength can change any number of times without wearing down the original alpha. Writing a
 * colour makes the item signal back into TakeNewColors, which knows its own writes by comparing
 * with the faded value.
 */
#include "platform/canvas/quick/Fade.h"

#include <algorithm>

namespace Qingya {

Fade::Fade(QObject* item) : QObject(item) {
    Follow("color");
    Follow("styleColor");
}

void Fade::Follow(const char* name) {
    const QMetaObject& type = *parent()->metaObject();
    const QMetaProperty property = type.property(type.indexOfProperty(name));
    // An item without the property gives an index of -1 and so an invalid property, which is
    // skipped.
    if (!property.isValid() || property.metaType() != QMetaType::fromType<QColor>()) {
        return;
    }
    const QColor color = property.read(parent()).value<QColor>();
    _channels.push_back({property, color, color});
    if (property.hasNotifySignal()) {
        connect(parent(), property.notifySignal(), this,
                metaObject()->method(metaObject()->indexOfSlot("TakeNewColors()")));
    }
}

void Fade::SetStrength(qreal strength) {
    if (strength == _strength) {
        return;
    }
    _strength = strength;
    for (Channel& channel : _channels) {
        Show(channel);
    }
    Q_EMIT strengthChanged();
}

void Fade::TakeNewColors() {
    for (Channel& channel : _channels) {
        // Items keep their colours to eight bits a channel, so that is what tells a new colour from the one
        // shown.
        if (const QColor now = channel.property.read(parent()).value<QColor>();
            now.rgba() != channel.shown.rgba()) {
            channel.full = now;
            Show(channel);
        }
    }
}

void Fade::Show(Channel& channel) {
    // Set before the write, whose signal can run TakeNewColors at once. At strength 0.5 a full
    // alpha of 200 shows as 100.
    channel.shown = channel.full;
    channel.shown.setAlpha(qRound(channel.full.alpha() * std::clamp(_strength, qreal{0}, qreal{1})));
    channel.property.write(parent(), channel.shown);
}

} // namespace Qingya
