#pragma once

// All that a view model or an item model needs.
#include "databinding/bindables/AnimatorTrigger.h"
#include "databinding/bindables/BindableDataAsset.h"
#include "databinding/bindables/BindableObject.h"
#include "databinding/bindables/BindableSceneBehaviour.h"
#include "databinding/bindables/Property.h"
#include "databinding/collections/ObservableDictionary.h"
#include "databinding/collections/ObservableList.h"
#include "databinding/commands/CommandProperty.h"
