#pragma once
// A long job of a window (a certification, the compliance window's calculation) run on
// a worker thread while the window keeps painting and its gauge moves. The window is
// disabled meanwhile, so the user cannot change the project under the job.

#include <functional>

class QProgressBar;
class QWidget;

namespace platform::qt {

// Runs `trabajo` on a worker thread and returns when it has ended. `trabajo` receives a
// progress callback (fraction 0..1) it may call from its thread; `gauge` shows it.
void EnSegundoPlano(QWidget* ventana, QProgressBar* gauge,
                    const std::function<void(const std::function<void(float)>& progreso)>& trabajo);

}  // namespace platform::qt
