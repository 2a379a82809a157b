#pragma once
// The rules' texts looked up in the translations installed in the application.
#include "words.h"

namespace corvale::ui {

class QtWords : public Words {
public:
    std::string translate(const char* context, const char* source) const override;
};

} // namespace corvale::ui
