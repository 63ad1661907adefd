/*
 * Describes a variable to reflection: its base class and its key.
 */
#include "platform/narrative/flow/Variable.h"

namespace Platform {

void Variable::Describe(TypeBuilder<Variable>& type) {
    type.Base<FlowchartPart>();
    type.Fields<&Variable::Key>();
}

} // namespace Platform
