//! Lays rows out in two columns under their headings.

const INDENT: &str = "  ";

pub(super) struct Row {
    pub(super) heading: String,
    pub(super) order: Option<usize>,
    /// What unnumbered rows are sorted by.
    pub(super) name: String,
    pub(super) label: String,
    pub(super) text: String,
}

impl Row {
    fn sort_key(&self) -> (usize, Option<&str>) {
        match self.order {
            Some(order) => (order, None),
            None => (usize::MAX, Some(&self.name)),
        }
    }
}

/// One block of text for each heading, in the order in which the headings first occur.
pub(super) fn sections(rows: &[Row]) -> Vec<String> {
    let mut headings = Vec::new();
    for row in rows {
        if !headings.contains(&&row.heading) {
            headings.push(&row.heading);
        }
    }
    headings
        .into_iter()
        .map(|heading| section(heading, rows))
        .collect()
}

fn section(heading: &str, rows: &[Row]) -> String {
    let mut rows: Vec<_> = rows.iter().filter(|row| row.heading == heading).collect();
    rows.sort_by_key(|row| row.sort_key());
    let width = rows
        .iter()
        .map(|row| row.label.chars().count())
        .max()
        .unwrap_or(0);

    let mut lines = vec![format!("{heading}:")];
    for row in rows {
        for (index, text) in row.text.split('\n').enumerate() {
            let label = if index == 0 { row.label.as_str() } else { "" };
            lines.push(
                format!("{INDENT}{label:width$}{INDENT}{text}")
                    .trim_end()
                    .to_owned(),
            );
        }
    }
    lines.join("\n")
}
