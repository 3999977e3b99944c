#include "qt_random_draw.h"

#include <QCoreApplication>
#include <QDateTime>

namespace zodiquill {

QtRandomDraw::QtRandomDraw()
    : random(quint32(QDateTime::currentMSecsSinceEpoch() ^ QCoreApplication::applicationPid()))
{
}

float QtRandomDraw::randomUnit()
{
    // 24 random bits give every float in [0, 1) on a regular grid, never 1.
    return float(random.bounded(1u << 24)) / float(1u << 24);
}

} // namespace zodiquill
