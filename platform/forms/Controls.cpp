#include "platform/forms/Controls.h"

#include "platform/Component.h"
#include "platform/gui/Canvas.h"

#include <QKeyEvent>
#include <QObject>

void NameComponent(TComponent& Component, const std::string& Name)
{
    Component.SetName(Name);
    if (auto* Object = dynamic_cast<QObject*>(&Component))
        Object->setObjectName(QString::fromStdString(Name));
}

void TAlignLayout::Place(QWidget* Control, QSize ContainerSize, TAlign Align, TAnchors Anchors)
{
    FEntries.push_back({Control, Align, Anchors, Control->geometry(), ContainerSize});
}

namespace {

// The anchored geometry of an unaligned control: an edge anchored on both sides stretches,
// one anchored only on the far side keeps its distance to that side.
QRect AnchoredRect(const QRect& Design, QSize DesignContainer, TAnchors Anchors, QSize Container)
{
    const auto Axis = [](int Pos, int Len, int DesignSpan, int Span, bool Near, bool Far) {
        const int FarGap = DesignSpan - (Pos + Len);
        if (Near && Far)
            return std::pair{Pos, std::max(0, Span - Pos - FarGap)};
        if (Far)
            return std::pair{Span - FarGap - Len, Len};
        if (!Near) // neither: stays centred where it was
            return std::pair{Pos + (Span - DesignSpan) / 2, Len};
        return std::pair{Pos, Len};
    };
    const auto [X, W] = Axis(Design.x(), Design.width(), DesignContainer.width(), Container.width(),
                             Anchors & akLeft, Anchors & akRight);
    const auto [Y, H] = Axis(Design.y(), Design.height(), DesignContainer.height(),
                             Container.height(), Anchors & akTop, Anchors & akBottom);
    return {X, Y, W, H};
}

} // namespace

void TAlignLayout::Realign(QSize ContainerSize) const
{
    QRect Rest(QPoint(0, 0), ContainerSize);
    for (const TAlign Pass : {alTop, alBottom, alLeft, alRight, alClient}) {
        for (const TEntry& E : FEntries) {
            if (!E.Control || E.Align != Pass || !E.Control->isVisibleTo(E.Control->parentWidget()))
                continue;
            QWidget& C = *E.Control;
            switch (Pass) {
            case alTop:
                C.setGeometry(Rest.left(), Rest.top(), Rest.width(), C.height());
                Rest.setTop(Rest.top() + C.height());
                break;
            case alBottom:
                C.setGeometry(Rest.left(), Rest.bottom() + 1 - C.height(), Rest.width(),
                              C.height());
                Rest.setBottom(Rest.bottom() - C.height());
                break;
            case alLeft:
                C.setGeometry(Rest.left(), Rest.top(), C.width(), Rest.height());
                Rest.setLeft(Rest.left() + C.width());
                break;
            case alRight:
                C.setGeometry(Rest.right() + 1 - C.width(), Rest.top(), C.width(), Rest.height());
                Rest.setRight(Rest.right() - C.width());
                break;
            default:
                C.setGeometry(Rest.left(), Rest.top(), std::max(0, Rest.width()),
                              std::max(0, Rest.height()));
                break;
            }
        }
    }
    for (const TEntry& E : FEntries)
        if (E.Control && E.Align == alNone)
            E.Control->setGeometry(
                AnchoredRect(E.Design, E.DesignContainer, E.Anchors, ContainerSize));
}

bool IsReturnKey(const QKeyEvent& Key)
{
    const bool Plain = !(Key.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    return Plain && (Key.key() == Qt::Key_Return || Key.key() == Qt::Key_Enter);
}

QColor ToQColor(TColor Color)
{
    return QColor::fromRgb(ColorToRGB(Color));
}
