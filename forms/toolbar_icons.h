#pragma once
// The glyphs of the toolbar buttons, one per kind of action, so that every
// window shows the same picture for the same action.

#include <QIcon>

namespace korva {

enum class ToolbarGlyph { Visualiza, Imprime, Exportar, Envia, Sair, Localizar, Detalhe, Grafico, Ok, Cancela, Tabela };

// The desktop theme's icon for the action, else a standard one of the style.
QIcon toolbarIcon(ToolbarGlyph glyph);

} // namespace korva
