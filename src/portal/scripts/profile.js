// The last resort: reads the agent's name and number off a page that offers to sign out.
(function () {
  const NAME = '[\\u4e00-\\u9fa5\\u00b7]{2,8}';
  const NUMBER = /^\d{5,12}$/;
  // "工号" and a number in one element; or "工号" just before an element that holds the number.
  const LABELLED = /工号\s*[:：]?\s*(\d{5,12})(?!\d)/;
  const LABEL_BEFORE = /工号\s*[:：]?$/;
  const GREETING = /欢迎|您好|你好|[早晚]上好|[上中下]午好|早安|晚安/;

  function squeeze(text) {
    return (text ?? '').replace(/\s+/g, ' ').trim();
  }

  function couldBeName(text) {
    return !text.includes('退出') && !GREETING.test(text);
  }

  function isName(text, element) {
    if (!new RegExp(`^${NAME}$`).test(text) || !couldBeName(text) || text.includes('客户')) {
      return false;
    }
    return /退出|工号|员工/.test(element.parentElement?.textContent) || /home/i.test(location.href);
  }

  /** The text that stands just before the element, of an element or not. */
  function textBefore(element) {
    let node = element.previousSibling;
    while (node && !squeeze(node.textContent)) node = node.previousSibling;
    return squeeze(node?.textContent);
  }

  function labelledNumber(text, element) {
    const inside = LABELLED.exec(text)?.[1];
    if (inside) return inside;
    return NUMBER.test(text) && LABEL_BEFORE.test(textBefore(element)) ? text : '';
  }

  function readProfile() {
    const pageText = document.body?.innerText ?? '';
    if (!pageText.includes('退出')) return { ok: false, reason: 'no-logout' };

    let name = '';
    let labelled = '';
    let bare = '';
    for (const element of document.querySelectorAll('div,span,p,li,td,strong,b,h1,h2,h3,h4')) {
      const text = squeeze(element.textContent);
      if (!text || text.length > 40) continue;
      if (!name && isName(text, element)) name = text;
      if (!labelled) labelled = labelledNumber(text, element);
      if (!bare && NUMBER.test(text)) bare = text;
      if (name && labelled) break;
    }
    const empNo = labelled || bare || (/\b\d{7,12}\b/.exec(pageText)?.[0] ?? '');
    if (!name) {
      const beside = new RegExp(`(${NAME})\\s*退出`).exec(pageText)?.[1] ?? '';
      if (couldBeName(beside)) name = beside;
    }
    return name || empNo
      ? { ok: true, name, empNo, labelled: Boolean(labelled) }
      : { ok: false, reason: 'empty' };
  }

  try {
    return JSON.stringify(readProfile());
  } catch (error) {
    return JSON.stringify({ ok: false, reason: String(error?.message ?? error) });
  }
});
