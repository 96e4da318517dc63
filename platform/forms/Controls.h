#pragma once
// What the forms' controls share: alignment inside a container, anchors, colours, and keeping
// Name and objectName equal.

#include "common/Alignment.h"
#include "common/Color.h"

#include <QColor>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <cstdint>
#include <string>
#include <vector>

class QKeyEvent;
class TComponent;

enum TAlign : std::uint8_t { alNone, alTop, alBottom, alLeft, alRight, alClient };

enum TAnchorKind : std::uint8_t { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };
using TAnchors = std::uint8_t; // an OR of TAnchorKind bits
inline constexpr TAnchors DefaultAnchors = akLeft | akTop;

// Sets the component's Name and, when it is a Qt object, its objectName to the same text.
void NameComponent(TComponent& Component, const std::string& Name);

// Places the children of one container as the forms' Align and Anchors say: aligned controls
// take the edges in the order top, bottom, left, right, then the client rest; controls without
// alignment keep their distances to the anchored edges as they were when they were placed.
class TAlignLayout {
public:
    // Records Control with its current geometry inside a container of ContainerSize.
    void Place(QWidget* Control, QSize ContainerSize, TAlign Align, TAnchors Anchors);
    // Moves and sizes every recorded control for the container's new client rectangle.
    void Realign(QSize ContainerSize) const;

private:
    struct TEntry {
        QPointer<QWidget> Control;
        TAlign Align;
        TAnchors Anchors;
        QRect Design;
        QSize DesignContainer;
    };
    std::vector<TEntry> FEntries;
};

// Return or Enter, the keys that press a focused button besides Space.
bool IsReturnKey(const QKeyEvent& Key);

// The Qt colour of a TColor, system colours resolved.
QColor ToQColor(TColor Color);
