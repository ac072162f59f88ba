#include "platform/qt/SegundoPlano.h"

#include <QEventLoop>
#include <QProgressBar>
#include <QThread>
#include <QTimer>
#include <atomic>

#include "platform/Dialog.h"

namespace platform::qt {

void EnSegundoPlano(QWidget* ventana, QProgressBar* gauge,
                    const std::function<void(const std::function<void(float)>& progreso)>& trabajo) {
  // The job's context belongs to it alone; the window only reads the progress, handed
  // over through an atomic.
  std::atomic<int> avance{0};
  // The window's gauge and the program's (the main window's) follow the job.
  const auto muestra = [gauge](int v) {
    if (gauge) gauge->setValue(v);
    platform::dialog().progress(v, 100);
  };
  muestra(0);
  QThread* hilo = QThread::create(
      [&] { trabajo([&](float f) { avance.store(static_cast<int>(f * 100.0f), std::memory_order_relaxed); }); });
  QEventLoop espera;
  QTimer reloj;
  QObject::connect(&reloj, &QTimer::timeout, &espera, [&] { muestra(avance.load(std::memory_order_relaxed)); });
  QObject::connect(hilo, &QThread::finished, &espera, &QEventLoop::quit);
  if (ventana) ventana->setEnabled(false);
  reloj.start(50);
  hilo->start();
  espera.exec();
  hilo->wait();
  delete hilo;
  reloj.stop();
  if (ventana) ventana->setEnabled(true);
  muestra(100);
}

}  // namespace platform::qt
