/*
 * Builds a skeleton from XML or JSON through a single path. JSON is first copied into the same
 * kind of element tree that XML parses to, so `readSkeleton` and the armature reader know only
 * elements. Armatures are read in file order, and each is counted against those before it. A
 * `MarkupError` from any of these steps ends in `readParsed`, which logs it and gives nothing.
 */
#include "engine/armature/SkeletonReader.h"

#include "engine/armature/ArmatureReader.h"
#include "engine/base/Log.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

namespace engine {

namespace {

/// Skeleton, armature, animation, track, key.
constexpr int kDeepestElement = 5;

using PartCounts = std::map<std::string, std::size_t>;

/// What building the armature would make. It may contain only `earlier` armatures, and so never itself.
std::size_t countParts(const ArmatureData& armature, const PartCounts& earlier) {
    // One for the armature itself and one for each pose, so that even an empty armature costs
    // something wherever it is contained.
    std::size_t count = 1 + armature.restPoses.size();
    for (const SlotData& slot : armature.slots) {
        for (const DisplayData& display : slot.displays) {
            if (display.type != DisplayType::Armature)
                continue;
            const auto child = earlier.find(display.name);
            if (child == earlier.end())
                throw MarkupError("armature \"{}\" is used before it is declared", display.name);
            // Each use counts in full: if a child counts 10, an armature with one pose and two
            // displays of that child counts 2 + 20 = 22.
            count += child->second;
        }
    }
    return count;
}

SkeletonData readSkeleton(MarkupElement root, float scale) {
    SkeletonData skeleton;
    PartCounts partCounts;
    for (const MarkupElement element : root.children("armature")) {
        const ArmatureData& armature = skeleton.armatures.emplace_back(ArmatureReader::read(element, scale));
        // Must come before the armature's own name enters `partCounts`; otherwise one that
        // contains itself would be found there and accepted.
        const std::size_t parts = countParts(armature, partCounts);
        // Refusing here also keeps every stored count within the limit, so the sums for later
        // armatures stay small.
        if (parts > ArmatureReader::kMostParts)
            throw MarkupError("armature \"{}\" is too large", armature.name);
        if (!partCounts.emplace(armature.name, parts).second)
            throw MarkupError("armature \"{}\" is declared twice", armature.name);
    }
    if (skeleton.armatures.empty())
        throw MarkupError("it has no armature");
    return skeleton;
}

/// Texts and numbers become attributes; objects, alone or in an array, become elements named after their key.
void copyObject(const rapidjson::Value& object, pugi::xml_node element, int depth) {
    // The root has depth 1. The limit bounds the recursion, and the type test refuses `true`,
    // `null` and an array directly inside an array.
    if (!object.IsObject() || depth > kDeepestElement)
        throw MarkupError("\"{}\" is not a part of a skeleton", element.name());
    for (const auto& member : object.GetObject()) {
        const char* key = member.name.GetString();
        if (member.value.IsString()) {
            element.append_attribute(key) = member.value.GetString();
        } else if (member.value.IsArray()) {
            // Items become siblings with the same tag, as repeated elements are in XML; an empty
            // array leaves no trace.
            for (const auto& item : member.value.GetArray())
                copyObject(item, element.append_child(key), depth + 1);
        } else {
            copyObject(member.value, element.append_child(key), depth + 1);
        }
    }
}

MarkupElement parseJson(pugi::xml_document& document, std::string_view text) {
    rapidjson::Document json;
    // The iterative parser keeps deeply nested text from using up the call stack before
    // `copyObject` can refuse it. Numbers stay as text, so that `MarkupElement::number` judges
    // them just as it does those from XML.
    json.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag>(text.data(), text.size());
    if (json.HasParseError())
        throw MarkupError("{} at byte {}", rapidjson::GetParseError_En(json.GetParseError()), json.GetErrorOffset());
    copyObject(json, document.append_child("skeleton"), 1);
    return document.document_element();
}

template <class Parse>
std::optional<SkeletonData> readParsed(Parse parse, float scale) {
    try {
        // Lives until `readSkeleton` is done, since the elements point into it.
        pugi::xml_document document;
        return readSkeleton(parse(document), scale);
    } catch (const MarkupError& error) {
        logWarning("Bad skeleton: {}", error.what());
        return std::nullopt;
    }
}

} // namespace

std::optional<SkeletonData> readSkeletonXml(std::string_view text, float scale) {
    return readParsed([text](auto& document) { return MarkupElement::parse(document, text, "skeleton"); }, scale);
}

std::optional<SkeletonData> readSkeletonJson(std::string_view text, float scale) {
    return readParsed([text](auto& document) { return parseJson(document, text); }, scale);
}

} // namespace engine
