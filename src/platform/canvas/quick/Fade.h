#pragma once

#include <QColor>
#include <QMetaProperty>
#include <QObject>
#include <QtQml/qqml.h>

#include <memory>
#include <vector>

namespace Qingya {

// Fades an item's colours rather than the item: its own colour and its text's style colour, each to
// `Fade.strength` of its alpha, whatever sets them. The software renderer draws text within a fading item
// many times slower than text in a fading colour, and a binding that worked the colour out in the template
// would leave garbage for the script engine on every frame of the fade, whose collection stalls a frame.
// A rectangle's border is left alone: touching the border of a rectangle that has none would draw one.
class Fade final : public QObject {
    Q_OBJECT
    Q_PROPERTY(qreal strength READ Strength WRITE SetStrength NOTIFY strengthChanged)
    QML_ATTACHED(Fade)

public:
    // The item owns it.
    explicit Fade(QObject* item);

    static Fade* qmlAttachedProperties(QObject* item) { return std::make_unique<Fade>(item).release(); }

    qreal Strength() const { return _strength; }
    void SetStrength(qreal strength);

Q_SIGNALS:
    void strengthChanged();

private Q_SLOTS:
    // After a colour changed: unless this changed it, what it was changed to is the full colour now.
    void TakeNewColors();

private:
    // A colour of the item.
    struct Channel {
        QMetaProperty property;
        QColor full;
        QColor shown;
    };

    void Follow(const char* name);
    void Show(Channel& channel);

    std::vector<Channel> _channels;
    qreal _strength = 1;
};

} // namespace Qingya
