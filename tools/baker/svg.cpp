/*
 * Loads SVG files and merges the libraries that a sheet refers to into the sheet itself.
 * References are followed from the sheet outward: each new file is loaded once, its clashing
 * classes and all its ids get a prefix of its own, and its references are resolved in turn, which
 * may load further files. Once nothing is left to resolve, the libraries are copied into the
 * sheet, where every reference has become a local one.
 */
#include "svg.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace hooplane::baker {
namespace {

using names = std::set<std::string>;
using renamer = std::function<std::string(const std::string&)>;

// Visits parents before their children, but not `parent` itself: given a document it includes the
// root element, given the root element it leaves that out.
void for_each_element(pugi::xml_node parent, const std::function<void(pugi::xml_node)>& visit) {
  for (pugi::xml_node child : parent.children()) {
    if (child.type() != pugi::node_element) continue;
    visit(child);
    for_each_element(child, visit);
  }
}

std::vector<std::string> words_of(const char* text) {
  std::istringstream in(text);
  return {std::istream_iterator<std::string>(in), {}};
}

/// Passes the first group of every match through `rename`.
std::string rename_matches(const std::string& text, const std::regex& pattern, const renamer& rename) {
  std::string result;
  // Marks the end of the text already copied. It moves to the end of the group, not of the match,
  // so whatever the pattern matches after the group is kept.
  auto rest = text.begin();
  for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match) {
    const auto& name = (*match)[1];
    result.append(rest, name.first).append(rename(name));
    rest = name.second;
  }
  return result.append(rest, text.end());
}

// Hands over the reference without its quotes: url('#glow') passes `#glow` to `rename` and keeps
// the rest. An url without a `#` does not match and stays as it is.
std::string rename_urls(const std::string& text, const renamer& rename) {
  static const std::regex url(R"(url\(\s*['"]?([^'")#]*#[^'")\s]+))");
  return text.find("url(") == std::string::npos ? text : rename_matches(text, url, rename);
}

void rewrite_style_sheets(pugi::xml_node root, const renamer& rewrite) {
  for_each_element(root, [&](pugi::xml_node element) {
    if (std::string_view(element.name()) != "style") return;
    for (pugi::xml_node text : element.children()) text.set_value(rewrite(text.value()).c_str());
  });
}

void rename_references(pugi::xml_node root, const renamer& rename) {
  rewrite_style_sheets(root, [&](const std::string& css) { return rename_urls(css, rename); });
  for_each_element(root, [&](pugi::xml_node element) {
    for (pugi::xml_attribute attribute : element.attributes()) {
      // Covers both href and xlink:href. The whole value is taken as a reference, so a link
      // without a `#` ends as an error in resolve.
      const bool link = std::string_view(attribute.name()).ends_with("href");
      attribute = (link ? rename(attribute.value()) : rename_urls(attribute.value(), rename)).c_str();
    }
  });
}

names ids_of(pugi::xml_node root, const fs::path& file) {
  names ids;
  for_each_element(root, [&](pugi::xml_node element) {
    const std::string id = element.attribute("id").value();
    if (!id.empty() && !ids.insert(id).second) throw source_error(file, "the id '" + id + "' is given twice");
  });
  return ids;
}

// The constructor does all the work and changes the sheet in place. The sheet claims its classes
// first and so keeps its names. Copying waits until the end, so that no walk over the sheet meets
// library content that is already renamed.
class embedder {
public:
  embedder(pugi::xml_document& sheet, const fs::path& file) : root_(sheet.document_element()) {
    claim_classes(root_, "");
    resolve_references(root_, file, "");
    for (const pugi::xml_document& library : libraries_) copy_in(library.document_element());
  }

  const std::vector<fs::path>& files() const { return files_; }

private:
  // What a reference into a file needs: the prefix its ids now carry, and the ids as the file
  // wrote them, without the prefix.
  struct scope {
    std::string prefix;
    names ids;
  };

  /// A class that an earlier file styles is renamed, so that each file's shapes keep their own look.
  void claim_classes(pugi::xml_node root, const std::string& prefix) {
    // The lookahead wants a `{` before any `}` or `;`, which holds for selectors but not for
    // declarations: in `.a { fill: url(b.svg#c); }` only `a` matches.
    static const std::regex selector(R"(\.([A-Za-z_][\w-]*)(?=[^{};]*\{))");
    std::map<std::string, std::string> own;
    rewrite_style_sheets(root, [&](const std::string& css) {
      return rename_matches(css, selector, [&](const std::string& name) {
        return own[name] = styled_.contains(name) ? prefix + name : name;
      });
    });
    // Added only after the whole file is read, so a class that one file styles twice does not
    // clash with itself. If the sheet and the first library both style `shade`, the library's
    // becomes `library1-shade`.
    for (const auto& [name, unique] : own) styled_.insert(unique);
    for_each_element(root, [&](pugi::xml_node element) {
      std::string list;
      for (const std::string& name : words_of(element.attribute("class").value()))
        list += (own.contains(name) ? own[name] : name) + ' ';
      element.attribute("class") = list.c_str();
    });
  }

  void resolve_references(pugi::xml_node root, const fs::path& file, const std::string& prefix) {
    // Entered before any reference is followed, so that files which refer to each other, or to
    // themselves, find this scope instead of loading again without end.
    scopes_[fs::canonical(file)] = {prefix, ids_of(root, file)};
    for_each_element(root, [&](pugi::xml_node element) {
      pugi::xml_attribute id = element.attribute("id");
      // On an element without an id the attribute is null, and pugixml ignores the assignment.
      id = (prefix + id.value()).c_str();
    });
    rename_references(root, [&](const std::string& reference) { return resolve(reference, file); });
  }

  std::string resolve(const std::string& reference, const fs::path& from) {
    const std::size_t hash = reference.find('#');
    // A path counts from the folder of the file that holds the reference: `parts.svg#ball` in
    // art/sheet.svg means art/parts.svg and may come back as `#library1-ball`.
    const fs::path target = hash == 0 ? from : from.parent_path() / reference.substr(0, hash);
    if (hash != std::string::npos && fs::is_regular_file(target)) {
      const scope& found = scope_of(fs::canonical(target));
      const std::string id = reference.substr(hash + 1);
      if (found.ids.contains(id)) return '#' + found.prefix + id;
    }
    throw source_error(from, "the reference '" + reference + "' leads nowhere");
  }

  // Expects a canonical path, since two spellings of one file would otherwise load it twice. The
  // returned reference stays valid while nested files are added, as std::map does not move its
  // entries.
  const scope& scope_of(const fs::path& file) {
    if (!scopes_.contains(file)) {
      files_.push_back(file);
      const std::string prefix = "library" + std::to_string(files_.size()) + '-';
      pugi::xml_document library = load_svg(file);
      claim_classes(library.document_element(), prefix);
      resolve_references(library.document_element(), file, prefix);
      libraries_.push_back(std::move(library));
    }
    return scopes_.at(file);
  }

  /// Libraries go first, so that the sheet's own rules win.
  void copy_in(pugi::xml_node library) {
    pugi::xml_node definitions = root_.prepend_child("defs");
    // The library's root element is not copied, so the namespace prefixes that its children use
    // have to be declared again here.
    for (pugi::xml_attribute attribute : library.attributes())
      if (std::string_view(attribute.name()).starts_with("xmlns:")) definitions.append_copy(attribute);
    for (pugi::xml_node child : library.children()) definitions.append_copy(child);
  }

  pugi::xml_node root_;
  names styled_;
  std::map<fs::path, scope> scopes_;
  std::vector<fs::path> files_;
  std::vector<pugi::xml_document> libraries_;
};

}  // namespace

pugi::xml_document load_svg(const fs::path& file) {
  const std::string text = read_file(file);
  pugi::xml_document document;
  // Keeps text made of whitespace alone, which the default drops, such as a space between two
  // tspan elements.
  const auto parsed = document.load_string(text.c_str(), pugi::parse_default | pugi::parse_ws_pcdata);
  if (!parsed) {
    const auto line = 1 + std::ranges::count(std::string_view(text).substr(0, parsed.offset), '\n');
    throw source_error(file, "line " + std::to_string(line) + ": " + parsed.description());
  }
  // Called only for its check. Passing the document includes the root element's id.
  ids_of(document, file);
  return document;
}

bool has_class(pugi::xml_node element, std::string_view name) {
  // Compares whole words, so `frames` does not count as `frame`.
  return std::ranges::count(words_of(element.attribute("class").value()), name) > 0;
}

std::vector<fs::path> embed_libraries(pugi::xml_document& document, const fs::path& file) {
  return embedder(document, file).files();
}

}  // namespace hooplane::baker
