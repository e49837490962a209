// The template folder the window uses.
#include "templates/template_path.h"

std::string TemplatePath;
