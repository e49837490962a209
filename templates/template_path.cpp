// The process-wide template folder.
#include "startup/template_path.h"

std::string TemplatePath;
