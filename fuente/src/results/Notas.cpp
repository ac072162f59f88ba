#include "results/Notas.h"

#include <cstdio>

#include "model/EstudioModificaciones.h"

namespace resultados {

NotaGuardada GuardaNota(const std::vector<std::string>& filas) {
  NotaGuardada n;
  std::size_t cuenta = filas.size();
  if (cuenta > 0 && filas.back().empty()) --cuenta;
  for (std::size_t i = 0; i < n.entradas.size() && i < filas.size(); ++i) n.entradas[i] = filas[i];
  n.recortada = cuenta > static_cast<std::size_t>(kLineasNota);
  return n;
}

std::vector<std::string> LineasNota(const std::string* entradas) {
  int ultima = 0;
  for (int i = 0; i < kLineasNota; ++i)
    if (!entradas[i].empty()) ultima = i + 1;
  return {entradas, entradas + ultima};
}

std::string TextoFecha(int dia, int mes, int ano) {
  char b[16];
  std::snprintf(b, sizeof b, "%02d/%02d/%04d", dia, mes, ano);
  return b;
}

std::optional<Fecha> LeeFecha(std::string_view t) {
  int a = 0, b = 0, c = 0;
  char s1 = 0, s2 = 0;
  const std::string s(t);
  if (std::sscanf(s.c_str(), "%d%c%d%c%d", &a, &s1, &b, &s2, &c) != 5 || s1 != s2 || (s1 != '/' && s1 != '-'))
    return std::nullopt;
  Fecha f = a > 31 ? Fecha{c, b, a} : Fecha{a, b, c};  // yyyy-mm-dd or dd/mm/yyyy
  if (f.ano < 100) f.ano += 2000;
  if (f.dia < 1 || f.dia > 31 || f.mes < 1 || f.mes > 12 || f.ano < 1900 || f.ano > 9999) return std::nullopt;
  return f;
}

std::vector<int> MedidasElegidas(const EstudioModificaciones& e) {
  std::vector<int> r;
  for (int k = 2; k <= 285 && k < static_cast<int>(e.MejoraSeleccionada.size()); ++k)
    if (e.MejoraSeleccionada[static_cast<std::size_t>(k)] == 1.0f) r.push_back(k);
  return r;
}

std::string TituloMedida(int k, int ranura) {
  return "Mejora " + std::to_string(k) + " : " + MedidasMejoraEstandar(ranura);
}

}  // namespace resultados
