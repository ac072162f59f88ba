#pragma once
// The number a value of the hourly tables reads as once written (TablaHoraria.cpp).

namespace engine::tabla_horaria {

// The float that reading Formatea's text of `valor` gives (the nearest float to it),
// without the text.
float ValorEscrito(float valor, int decimales);

}  // namespace engine::tabla_horaria
