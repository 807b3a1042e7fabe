#pragma once
// Qt 6.4 declares QRhi and QShader in private headers only; this is the one place that includes
// them, so that a later Qt with the public headers changes this file alone.

#include <QtGui/private/qrhi_p.h>
#include <QtGui/private/qrhigles2_p.h>
#include <QtGui/private/qshader_p.h>
