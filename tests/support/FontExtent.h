#pragma once

// Widget tests measure layouts drawn in the application font. So that they hold whatever
// fonts a machine has, that font is made no wider and no taller than DejaVu Sans, the
// largest of the sans-serif faces the windows are laid out for, at the same size. A face
// within those bounds is left as it is.
void LimitApplicationFontExtent();
